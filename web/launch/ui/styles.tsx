import styled from 'styled-components'

export const Card = styled.section`
  max-width: 560px;
  margin: 24px auto;
  padding: 24px;
  border-radius: 24px;
  background: rgba(0, 0, 0, 0.25);
  display: flex;
  flex-direction: column;
  gap: 14px;
`

export const Title = styled.h2`
  font-size: 1.5rem;
  font-weight: 700;
  margin: 0;
`

export const Subtitle = styled.p`
  margin: 0;
  opacity: 0.8;
`

export const Badge = styled.span`
  align-self: flex-start;
  padding: 2px 10px;
  border-radius: 12px;
  background: rgba(255, 255, 255, 0.12);
  font-size: 0.8rem;
`

export const Field = styled.label`
  display: flex;
  flex-direction: column;
  gap: 4px;
  font-weight: 600;
  & input,
  & select {
    padding: 10px 12px;
    border-radius: 12px;
    border: 1px solid rgba(255, 255, 255, 0.2);
    background: rgba(0, 0, 0, 0.3);
    color: inherit;
    font: inherit;
    font-weight: 400;
  }
`

export const Note = styled.small`
  font-weight: 400;
  opacity: 0.7;
`

export const ErrorText = styled.small`
  font-weight: 400;
  color: #ed4b9e;
`

export const InfoBox = styled.div`
  padding: 12px 16px;
  border-radius: 16px;
  background: rgba(255, 255, 255, 0.06);
  display: flex;
  flex-direction: column;
  gap: 4px;
`

export const Row = styled.div`
  display: flex;
  gap: 8px;
  align-items: center;
  flex-wrap: wrap;
`

export const Mono = styled.code`
  word-break: break-all;
`

export const DialogBody = styled.div`
  display: flex;
  flex-direction: column;
  gap: 12px;
  max-width: 420px;
`
